// The Qt window of the entry form (placeholder).
